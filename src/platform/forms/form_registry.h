#pragma once
// The loaded forms, in load order and by window number.
//
// Window code reaches "the" instance of a form with form<F>():
//
//   form<Form024>().setLeft(slotLeft);   // loads W24 on first use, hidden, as the original did
//   form<Form024>().Show();
//   if (FormRegistry::isLoaded(24)) ...  // asks without loading
//
// form<F>() returns the loaded instance, or constructs and loads a fresh one. The registry owns
// every form it made; Unload takes the form out of the registry at once and destroys the object
// when control returns to the event loop (so "Unload Me" inside a handler is safe). Never keep
// an F& across an Unload: call form<F>() again, which then loads a new form, exactly as a later
// reference reloaded a form in the original. Code that must not load a form asks isLoaded(n)
// or find(n) / findType<F>(), which return nullptr for an unloaded form.

#include <memory>
#include <typeindex>
#include <vector>

#include "platform/forms/form.h"

class FormRegistry {
public:
  static bool isLoaded(int windowNumber);
  static bool isVisible(int windowNumber);  // loaded and shown
  static Form* find(int windowNumber);
  template <class F>
  static F* findType() {
    return static_cast<F*>(findByType(std::type_index(typeid(F))));
  }
  // The loaded forms in load order.
  static std::vector<Form*> loaded();
  // Unloads every loaded form in reverse load order (reset, shutdown). The events run, but a
  // QueryUnload or Unload cancel does not keep a form.
  static void unloadAll();
  // Destroys the unloaded forms now instead of at the next event loop turn. Only from the top
  // level (a test's teardown, the end of main), never from inside an event handler.
  static void collectGarbage();

  // The innermost loaded form whose window holds the widget, nullptr for none.
  static Form* formOfWidget(const QWidget* widget);

  // The active form: the one that got the last Form_Activate (nullptr for none).
  static Form* active();
  // The form whose modal showing began last and has not ended (nullptr when none runs): the
  // one window the user can reach.
  static Form* innermostModal();
  // True while `form`'s modal showing runs (it waits, or blocks under a window shown over it).
  // Compares the address only: a form that already went may be passed.
  static bool isWaitingModally(const Form* form);

  // For form<F>(): takes ownership of a form that is about to load.
  static void adopt(std::unique_ptr<Form> form);

private:
  friend class Form;
  static Form* findByType(std::type_index type);
  static void add(Form* form);
  static void remove(Form* form);
  static void scheduleDestroy(Form* form);
};

template <class F>
F& form() {
  if (F* loaded = FormRegistry::findType<F>()) return *loaded;
  // Held as a Form from the start: a std::unique_ptr<F> for each of the two hundred form types,
  // made in every file that names one, cost the build more than the rest of this function.
  std::unique_ptr<Form> made(new F());
  F& f = static_cast<F&>(*made);
  FormRegistry::adopt(std::move(made));
  f.Load();
  return f;
}
