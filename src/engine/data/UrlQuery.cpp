/*
 * Splits a URL with uriparser and copies out its query.
 */
#include <uriparser/Uri.h>

#include "engine/data/Url.h"

namespace engine {

std::optional<std::string> Url::AbsoluteQuery(std::string_view url) {
  const std::string text(url);
  UriUriA uri;
  const char* errorPos = nullptr;
  if (uriParseSingleUriA(&uri, text.c_str(), &errorPos) != URI_SUCCESS) return std::nullopt;
  std::optional<std::string> query;
  if (uri.scheme.first != nullptr && uri.scheme.afterLast != uri.scheme.first) {
    query.emplace();
    if (uri.query.first) query->assign(uri.query.first, uri.query.afterLast);
  }
  // Freed after the copy, as the query pointers belong to the parsed URI.
  uriFreeUriMembersA(&uri);
  return query;
}

}  // namespace engine
