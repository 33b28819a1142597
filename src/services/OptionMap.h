#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The options of one remote key, name → value, in the order the names first appear.
class OptionMap {
 public:
  using Entry = std::pair<std::string, std::string>;

  // A name already present takes the new value and keeps its place.
  void Set(std::string name, std::string value) {
    for (Entry& entry : entries_)
      if (entry.first == name) {
        entry.second = std::move(value);
        return;
      }
    entries_.emplace_back(std::move(name), std::move(value));
  }
  // The value of `name`; null when the map has none.
  const std::string* Find(std::string_view name) const {
    for (const Entry& entry : entries_)
      if (entry.first == name) return &entry.second;
    return nullptr;
  }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};
