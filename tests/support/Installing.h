#pragma once

// Installs a stand-in as the running build's outside service for its lifetime (tests).
template <class Service>
class Installing {
 public:
  explicit Installing(Service* service) { Service::Install(service); }
  ~Installing() { Service::Install(nullptr); }
  Installing(const Installing&) = delete;
  Installing& operator=(const Installing&) = delete;
};
