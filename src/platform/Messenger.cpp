/*
 * Keeps one table for the whole process, from event name to type-erased listeners in the order
 * they were added. The first listener of an event fixes its argument signature, and later
 * additions and broadcasts are compared with it before the erased pointer is cast back. A
 * broadcast walks a snapshot whose entries are shared with the table, so a listener dropped midway
 * is recognised by its flag.
 */
#include "platform/Messenger.h"

#include <map>

#include "engine/core/Log.h"

namespace platform {

struct Messenger::Entry {
  int id;
  bool permanent;
  bool removed = false;
  // Holds a Callback<Args...> with its type erased; the signature kept in the event is what makes
  // the cast in Broadcast valid.
  std::shared_ptr<void> function;
};

struct Messenger::Registry {
  struct Event {
    std::type_index signature;
    std::vector<std::shared_ptr<Entry>> entries;
  };
  // std::less<> lets find take a string_view without building a string.
  std::map<std::string, Event, std::less<>> events;
  // Starts at 1 because Add returns 0 for a refused listener.
  int nextId = 1;
};

Messenger::Registry& Messenger::registry() {
  static Registry registry;
  return registry;
}

bool Messenger::Call::live() const { return !entry->removed; }

int Messenger::Add(std::string_view event, std::type_index signature,
                   std::shared_ptr<void> function, bool permanent) {
  auto& events = registry().events;
  auto it = events.find(event);
  if (it == events.end()) {
    it = events.emplace(std::string(event), Registry::Event{signature, {}}).first;
  } else if (it->second.signature != signature) {
    engine::LogError("Messenger: a listener of '" + std::string(event) +
                     "' takes other arguments than the listeners already added; not added");
    return 0;
  }
  int id = registry().nextId++;
  it->second.entries.push_back(std::make_shared<Entry>(Entry{id, permanent, false, std::move(function)}));
  return id;
}

void Messenger::RemoveListener(std::string_view event, int id) {
  auto& events = registry().events;
  auto it = events.find(event);
  if (it == events.end()) return;
  std::erase_if(it->second.entries, [id](const auto& entry) {
    if (entry->id != id) return false;
    // A snapshot taken earlier still holds this entry, and the flag keeps it from being called
    // there.
    entry->removed = true;
    return true;
  });
  // Dropping the empty event also drops its signature, so the next listener may choose another.
  if (it->second.entries.empty()) events.erase(it);
}

std::vector<Messenger::Call> Messenger::Listeners(std::string_view event,
                                                  std::type_index signature) {
  auto& events = registry().events;
  auto it = events.find(event);
  if (it == events.end()) return {};
  if (it->second.signature != signature) {
    engine::LogError("Messenger: '" + std::string(event) +
                     "' was broadcast with other arguments than its listeners take; nobody called");
    return {};
  }
  // A snapshot: listeners may add or remove listeners while they are called.
  std::vector<Call> calls;
  calls.reserve(it->second.entries.size());
  for (auto& entry : it->second.entries) calls.push_back({entry, entry->function});
  return calls;
}

void Messenger::Cleanup() {
  auto& events = registry().events;
  for (auto it = events.begin(); it != events.end();) {
    std::erase_if(it->second.entries, [](const auto& entry) {
      if (entry->permanent) return false;
      entry->removed = true;
      return true;
    });
    // erase hands back the following iterator, so the loop advances exactly once either way.
    it = it->second.entries.empty() ? events.erase(it) : std::next(it);
  }
}

int Messenger::ListenerCount(std::string_view event) {
  auto& events = registry().events;
  auto it = events.find(event);
  return it == events.end() ? 0 : static_cast<int>(it->second.entries.size());
}

}  // namespace platform
