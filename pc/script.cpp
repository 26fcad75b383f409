/*
 * Turns the text of a key script into a list of steps, in one pass from left to right. The parser
 * skips blanks and comments, takes a quoted text or a word, and decides at once what it means.
 * Keys outside brackets become one step each, while those between brackets gather in a single step
 * that is added at the closing bracket. The first bad token ends the pass with a message; steps
 * read before it stay in the script, so callers must look at the result first.
 */
#include "script.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "key_names.h"

namespace pc::detail {
namespace {

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    // The casts are needed because tolower is undefined for negative values, which bytes from 0x80
    // up give where char is signed.
    if (std::tolower(static_cast<unsigned char>(s[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
      return false;
  }
  return true;
}

bool equalsNoCase(std::string_view a, std::string_view b) { return a.size() == b.size() && startsWithNoCase(a, b); }

// The whole text must be a number from 0 to max. from_chars stops at the first other character, so
// "12x" is caught by comparing the end; with a max of 255, "300" and "-1" fail on the range.
std::optional<int> number(std::string_view digits, int max) {
  int value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty() || value < 0 || value > max)
    return std::nullopt;
  return value;
}

std::optional<MouseEvent> mouseByName(std::string_view t) {
  static const std::pair<std::string_view, MouseEvent> names[] = {
      {"mouseup", MouseEvent::kUp},
      {"mousedown", MouseEvent::kDown},
      {"mouseleft", MouseEvent::kLeft},
      {"mouseright", MouseEvent::kRight},
      {"mouseleftbutton", MouseEvent::kLeftButton},
      {"mouserightbutton", MouseEvent::kRightButton},
      {"mousebothbuttons", MouseEvent::kBothButtons},
  };
  // Whole names are compared, so "mouseleft" cannot catch "mouseleftbutton".
  for (auto& [name, event] : names)
    if (equalsNoCase(t, name)) return event;
  return std::nullopt;
}

// A key token other than a quoted text: a name, Code-N or Scan-N.
std::optional<Key> keyToken(std::string_view t) {
  // Code-13 gives Key{13, 0} and Scan-59 gives Key{0, 59}. A bad number after either prefix is an
  // error at once and is not looked up as a key name.
  if (startsWithNoCase(t, "code-")) {
    auto n = number(t.substr(5), 255);
    if (n) return Key{static_cast<uint8_t>(*n), 0};
    return std::nullopt;
  }
  if (startsWithNoCase(t, "scan-")) {
    auto n = number(t.substr(5), 255);
    if (n) return Key{0, static_cast<uint8_t>(*n)};
    return std::nullopt;
  }
  return keyByName(t);
}

class Parser {
 public:
  Parser(std::string_view text, Script& script, std::string& error) : text_(text), script_(script), error_(error) {}

  bool run() {
    // Points to the keys of groupStep while a group is open and is null otherwise, so it also
    // serves as the "inside a group" flag.
    std::vector<Key>* group = nullptr;
    ScriptStep groupStep;
    while (skipSpace()) {
      // Checked before anything is read, so even a quoted text after the snap is refused: "[ a
      // snap b ]" fails at the b.
      if (group && groupStep.snapWhenTaken && text_[pos_] != ']') return fail(text_.substr(pos_, 20), "snap ends a group");
      if (text_[pos_] == '"') {
        std::vector<Key> keys;
        if (!quoted(keys)) return false;
        // Outside a group "ab" becomes two steps, inside one it adds two keys to the same step.
        for (Key k : keys) add(group, k);
        continue;
      }
      std::string_view token = word();
      if (token == "[") {
        if (group) return fail(token, "groups cannot be nested");
        groupStep = {};
        group = &groupStep.keys;
        continue;
      }
      if (token == "]") {
        if (!group) return fail(token, "no group to close");
        // An empty group is allowed and leaves no step behind.
        if (!groupStep.keys.empty()) script_.steps.push_back(groupStep);
        group = nullptr;
        continue;
      }
      if (auto key = keyToken(token)) {
        add(group, *key);
        continue;
      }
      // Inside a group snap adds no step of its own but marks the group's step. It needs a key
      // before it, as the snapshot belongs to keys being taken.
      if (group && equalsNoCase(token, "snap")) {
        if (groupStep.keys.empty()) return fail(token, "a group's snap follows its keys");
        groupStep.snapWhenTaken = true;
        continue;
      }
      if (group) return fail(token, "only keys can be typed at once");
      if (equalsNoCase(token, "snap")) {
        script_.steps.push_back({ScriptStep::Kind::kSnap, {}, 0, MouseEvent::kUp});
      } else if (startsWithNoCase(token, "locks-")) {
        auto n = number(token.substr(6), 255);
        if (!n) return fail(token, "unknown token");
        script_.steps.push_back({ScriptStep::Kind::kLocks, {}, static_cast<uint8_t>(*n), MouseEvent::kUp});
      } else if (auto event = mouseByName(token)) {
        script_.steps.push_back({ScriptStep::Kind::kMouse, {}, 0, *event});
        script_.hasMouse = true;
      } else {
        return fail(token, "unknown token");
      }
    }
    // The text ended while a bracket was still open; the keys gathered so far were never added.
    if (group) return fail("[", "group not closed");
    return true;
  }

 private:
  void add(std::vector<Key>* group, Key key) {
    if (group) {
      group->push_back(key);
    } else {
      script_.steps.push_back({ScriptStep::Kind::kKeys, {key}, 0, MouseEvent::kUp});
    }
  }

  // Skips blanks and # comments; false at the end.
  bool skipSpace() {
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      if (c == '#') {
        while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
      } else if (std::isspace(static_cast<unsigned char>(c))) {
        ++pos_;
      } else {
        return true;
      }
    }
    return false;
  }

  // Called only where skipSpace stopped and no quote stands, so it takes at least one character
  // and the loop in run always moves on. Brackets are words of their own, so "[Up Down]" needs no
  // blanks around them.
  std::string_view word() {
    if (text_[pos_] == '[' || text_[pos_] == ']') return text_.substr(pos_++, 1);
    std::size_t start = pos_;
    while (pos_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[pos_])) && text_[pos_] != '[' &&
           text_[pos_] != ']' && text_[pos_] != '#')
      ++pos_;
    return text_.substr(start, pos_ - start);
  }

  bool quoted(std::vector<Key>& keys) {
    std::size_t start = pos_++;
    while (pos_ < text_.size()) {
      char c = text_[pos_++];
      if (c == '"') return true;
      // A backslash escapes only a quote or another backslash. Before any other character it stays
      // as a key, so \n in a quoted text types a backslash and an n.
      if (c == '\\' && pos_ < text_.size() && (text_[pos_] == '"' || text_[pos_] == '\\')) c = text_[pos_++];
      keys.push_back(keyForCharacter(static_cast<unsigned char>(c)));
    }
    return fail(text_.substr(start, 20), "text not closed");
  }

  bool fail(std::string_view token, std::string_view why) {
    // The message copies the token, so it stays valid after the script text is gone.
    error_ = std::string(why) + " in key script: " + std::string(token);
    return false;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  Script& script_;
  std::string& error_;
};

}  // namespace

bool parseScript(std::string_view text, Script& script, std::string& error) {
  // Steps left from an earlier parse are dropped first, so a script can be reused; error is
  // written only on failure.
  script = {};
  return Parser(text, script, error).run();
}

}  // namespace pc::detail
