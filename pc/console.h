#pragma once
// A console back end: what shows the video memory and where keys come from.
// The terminal and the key script are the two back ends.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pc::detail {

class Console {
 public:
  virtual ~Console() = default;

  // The program waits for input: present, then take in keys (or type the
  // next scripted key).
  virtual void idle() = 0;
  // Called from Keyboard::ready(): must stay cheap.
  virtual void poll() {}
  virtual void present() {}
  virtual void delay(int ms) = 0;
  virtual void beep() = 0;
  virtual uint64_t ticks() = 0;
  virtual bool headless() const = 0;
  // A program reset the mouse driver: start mouse reporting.
  virtual void enableMouse() {}

  // Around a child program. childIsOurs: the child attaches to this machine.
  virtual void beforeChild(bool childIsOurs) { (void)childIsOurs; }
  virtual void afterChild(bool childWasOurs) { (void)childWasOurs; }
  // Extra environment for a child (name, value).
  virtual std::vector<std::pair<std::string, std::string>> childEnvironment() const { return {}; }

  // The program ends: give the terminal back.
  virtual void shutdown() {}
  // The terminal stays with a parent of ours after this program: console
  // text is left for the parent to write.
  virtual bool terminalStaysWithParent() const { return false; }
};

Console& console();
void setConsole(std::unique_ptr<Console> console);

}  // namespace pc::detail
