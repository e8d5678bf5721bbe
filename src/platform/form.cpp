/*
 * Errors go to showError when it is set, otherwise to standard error with Caption in front.
 * Captions are kept in unique_ptrs, so the reference addCaption returns stays valid as the vector
 * grows.
 */
#include "platform/form.h"

#include <cstdio>

namespace platform {

void Form::reportError(const std::string& message) {
  if (showError) {
    showError(message);
  } else {
    std::fprintf(stderr, "%s: %s\n", Caption.c_str(), message.c_str());
  }
}

StaticText& Form::addCaption(StaticText control) {
  captions.push_back(std::make_unique<StaticText>(std::move(control)));
  return *captions.back();
}

StaticText* Form::findCaption(std::string_view name) {
  for (auto& c : captions)
    if (c->name == name) return c.get();
  return nullptr;
}

}  // namespace platform
