#pragma once

namespace tavorin {

bool inputIsTerminal();

// While it lives, the terminal does not show what is typed. Piped input is left alone.
class HiddenTyping {
public:
    HiddenTyping();
    ~HiddenTyping();
    HiddenTyping(const HiddenTyping&) = delete;
};

} // namespace tavorin
