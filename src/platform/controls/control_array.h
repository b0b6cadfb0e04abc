#pragma once
// An indexed group of controls of one kind, such as the options CX(0..10), with one handler per
// event that receives the element's index. Indexes need not start at 0 nor be contiguous. The
// window makes its designed elements with add(); Load makes a further element at run time as a
// copy of the lowest one (hidden until shown), and Unload removes it again.

#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/errors.h"

template <class T>
class ControlArray {
public:
  explicit ControlArray(QWidget* container, std::string name = {})
      : m_container(container), m_name(std::move(name)) {}
  ControlArray(const ControlArray&) = delete;
  ControlArray& operator=(const ControlArray&) = delete;

  // The element at `index`; a missing one is the program's error 340.
  T& operator()(int index) const {
    auto it = m_elements.find(index);
    if (it == m_elements.end())
      throw RuntimeError(340, "Control array element '" + std::to_string(index) + "' doesn't exist",
                         m_name);
    return *it->second;
  }
  bool exists(int index) const { return m_elements.count(index) != 0; }

  // A designed element, visible, in the array's container unless another is given.
  T& add(int index, QWidget* container = nullptr) {
    if (exists(index)) throw RuntimeError(360, "Object already loaded", m_name);
    auto element = std::make_unique<T>(container ? container : m_container);
    T& e = *element;
    e.Name = m_name;
    e.Index = index;
    m_elements.emplace(index, std::move(element));
    for (const auto& bind : m_binders) bind(e, index);
    return e;
  }

  // A run-time element: in the lowest element's container, at its place and with its
  // properties, but not visible until the program shows it.
  T& Load(int index) {
    if (m_elements.empty()) return add(index);
    const T& first = *m_elements.begin()->second;
    T& e = add(index, first.container());
    if constexpr (requires(T& t, const T& o) { t.copyPropertiesFrom(o); }) e.copyPropertiesFrom(first);
    e.Move(first.Left(), first.Top(), first.Width(), first.Height());
    e.setVisible(false);
    return e;
  }

  void Unload(int index) {
    auto it = m_elements.find(index);
    if (it == m_elements.end())
      throw RuntimeError(340, "Control array element '" + std::to_string(index) + "' doesn't exist",
                         m_name);
    // As on the original platform, an element is not unloaded from inside its own event.
    m_elements.erase(it);
  }

  // Lowest and highest index in use; Count the number of elements.
  int LBound() const { return m_elements.empty() ? 0 : m_elements.begin()->first; }
  int UBound() const { return m_elements.empty() ? -1 : m_elements.rbegin()->first; }
  int Count() const { return static_cast<int>(m_elements.size()); }
  std::vector<int> indexes() const {
    std::vector<int> v;
    for (const auto& [i, e] : m_elements) v.push_back(i);
    return v;
  }

  // Wires one event of every element, present and future, to a handler that takes the index
  // first: array.on(&OptionButton::Click, [this](int i) { CX_Click(i); }).
  template <class C, class... Args, class H>
  void on(std::function<void(Args...)> C::*event, H handler) {
    static_assert(std::is_base_of_v<C, T>, "the event belongs to another kind of control");
    bind([event, handler](T& element, int index) {
      element.*event = [handler, index](Args... args) { handler(index, std::forward<Args>(args)...); };
    });
  }

  // Runs `binder` on every element now and on every element made later.
  void bind(std::function<void(T&, int)> binder) {
    for (const auto& [i, e] : m_elements) binder(*e, i);
    m_binders.push_back(std::move(binder));
  }

  const std::string& name() const { return m_name; }

private:
  QWidget* m_container;
  std::string m_name;
  std::map<int, std::unique_ptr<T>> m_elements;
  std::vector<std::function<void(T&, int)>> m_binders;
};
