/*
 * Stores every handler in one map as a function taking an int, so that any binding calls them the
 * same way. Add wraps an argumentless handler to ignore the int. Adding under an existing name
 * replaces the earlier handler.
 */
#include "platform/gui/handlers.h"

namespace platform::gui {

void Handlers::Add(std::string name, std::function<void()> handler) {
    byName_[std::move(name)] = [handler = std::move(handler)](int) { handler(); };
}

void Handlers::AddWithArgument(std::string name, std::function<void(int)> handler) {
    byName_[std::move(name)] = std::move(handler);
}

bool Handlers::Contains(const std::string& name) const {
    return byName_.contains(name);
}

std::vector<std::string> Handlers::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, handler] : byName_) {
        names.push_back(name);
    }
    return names;
}

std::function<void(int)> Handlers::Find(const std::string& name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? std::function<void(int)>() : found->second;
}

}  // namespace platform::gui
