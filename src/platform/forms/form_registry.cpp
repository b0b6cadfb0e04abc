#include "platform/forms/form_registry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <algorithm>
#include <map>

namespace {
struct Entry {
  Form* form;
  std::type_index type;
};

struct Registry {
  std::vector<Entry> loaded;                     // load order
  std::map<Form*, std::unique_ptr<Form>> owned;  // forms made by form<F>()
  // Forms still loaded when the program exits are left to the operating system: their widgets
  // cannot outlive the application object, which is gone by now.
  ~Registry() {
    for (auto& entry : owned) (void)entry.second.release();
  }
};

Registry& registry() {
  static Registry r;
  return r;
}

// Holds an unloaded form until the event loop turns, so that a handler of the form that is
// still running when it unloads never finds its object gone.
class FormGrave : public QObject {
public:
  explicit FormGrave(std::unique_ptr<Form> form) : m_form(std::move(form)) {}

private:
  std::unique_ptr<Form> m_form;
};
}  // namespace

bool FormRegistry::isLoaded(int windowNumber) { return find(windowNumber) != nullptr; }

bool FormRegistry::isVisible(int windowNumber) {
  Form* f = find(windowNumber);
  return f && f->Visible();
}

Form* FormRegistry::find(int windowNumber) {
  for (const Entry& e : registry().loaded)
    if (e.form->Number() == windowNumber) return e.form;
  return nullptr;
}

Form* FormRegistry::findByType(std::type_index type) {
  for (const Entry& e : registry().loaded)
    if (e.type == type) return e.form;
  return nullptr;
}

std::vector<Form*> FormRegistry::loaded() {
  std::vector<Form*> forms;
  forms.reserve(registry().loaded.size());
  for (const Entry& e : registry().loaded) forms.push_back(e.form);
  return forms;
}

void FormRegistry::unloadAll() {
  // Forms that the unloading handlers load meanwhile go too.
  for (int round = 0; round < 8 && !registry().loaded.empty(); ++round) {
    std::vector<Form*> forms = loaded();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it)
      if ((*it)->isLoaded()) (*it)->forceUnload();
  }
}

void FormRegistry::collectGarbage() {
  if (QCoreApplication::instance())
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void FormRegistry::adopt(std::unique_ptr<Form> form) {
  Form* f = form.get();
  registry().owned[f] = std::move(form);
}

void FormRegistry::add(Form* form) {
  registry().loaded.push_back(Entry{form, std::type_index(typeid(*form))});
}

void FormRegistry::remove(Form* form) {
  auto& l = registry().loaded;
  l.erase(std::remove_if(l.begin(), l.end(), [form](const Entry& e) { return e.form == form; }),
          l.end());
}

void FormRegistry::scheduleDestroy(Form* form) {
  auto it = registry().owned.find(form);
  if (it == registry().owned.end()) return;  // the caller owns it
  std::unique_ptr<Form> owned = std::move(it->second);
  registry().owned.erase(it);
  if (QCoreApplication::instance())
    (new FormGrave(std::move(owned)))->deleteLater();
}

Form* FormRegistry::formOfWidget(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget())
    for (const Entry& e : registry().loaded)
      if (e.form->client() == w || e.form->window() == w) return e.form;
  return nullptr;
}
