// Quen_PopUI: the short text pop-up, closed by its button.
#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class Button;
class Text;

/// Made by the pop-up manager, which hands it its message at once. It stays until its
/// button is pressed; an empty message closes it straight away.
class Quen_PopUI : public Behaviour {
    PROWL_COMPONENT(Quen_PopUI, Behaviour)
public:
    static constexpr std::string_view TAG = "PopUI";

    Ref<Button> okBtn;
    Ref<Text> text;

    void Start() override;
    void SetText(std::string_view str);
    void Close();

    static void Bind(Binder& b);
};

}  // namespace prowl
