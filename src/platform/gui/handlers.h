#pragma once
// The functions that a form's event bindings and menu items name. A binding whose name is not
// in the table stays unbound: its event does nothing.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform::gui {

class Handlers {
public:
    // A handler without arguments; bound to a TabNotification it ignores the integer.
    void Add(std::string name, std::function<void()> handler);
    // A handler of the second tab notification, which passes one integer.
    void AddWithArgument(std::string name, std::function<void(int)> handler);

    bool Contains(const std::string& name) const;
    // Every name in the table, in alphabetical order.
    std::vector<std::string> Names() const;
    // Empty when no handler has that name.
    std::function<void(int)> Find(const std::string& name) const;

private:
    std::map<std::string, std::function<void(int)>> byName_;
};

}  // namespace platform::gui
