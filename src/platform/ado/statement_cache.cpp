/*
 * Keeps prepared statements in a list ordered from most to least recently used. Find moves a hit
 * to the front. Add inserts at the front, first dropping the back entry when the list is full.
 */
#include "platform/ado/statement_cache.h"

namespace platform::ado {

PreparedStatement* StatementCache::Find(const std::string& key) {
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        if (entry->first == key) {
            // splice relinks the node without copying it, so the returned PreparedStatement
            // pointer stays valid.
            entries_.splice(entries_.begin(), entries_, entry);
            return entries_.front().second.get();
        }
    }
    return nullptr;
}

// A key already present is not replaced: a second entry is added, and Find returns the front one.
PreparedStatement& StatementCache::Add(const std::string& key, OdbcHandle statement) {
    if (entries_.size() >= capacity_) {
        entries_.pop_back();
    }
    auto prepared = std::make_unique<PreparedStatement>();
    prepared->statement = std::move(statement);
    entries_.emplace_front(key, std::move(prepared));
    return *entries_.front().second;
}

void StatementCache::Remove(const std::string& key) {
    entries_.remove_if([&](const auto& entry) { return entry.first == key; });
}

}  // namespace platform::ado
