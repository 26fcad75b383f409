#pragma once
// A question on the key line and the answer typed to it: Enter takes it,
// Esc takes it back, Backspace rubs out.

#include <optional>
#include <string>
#include <string_view>

namespace see {

std::optional<std::string> AskOnKeyLine(std::string_view question);

}  // namespace see
