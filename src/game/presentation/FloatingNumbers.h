// FloatingNumbers: the animal modes' floating damage and experience numbers over the animals.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace prowl {

class Animal;

/// Watches every animal of the scene each frame: when its health falls it floats "-N" (the
/// health lost, rounded) over it in red; when it pays its experience after death it floats
/// "+N 经验" in gold. Labels come from the template `labelTemplate`, whose first Text shows
/// the number; they rise and go by themselves, numbered in turn ("FloatingLabel7").
class FloatingNumbers : public Behaviour {
    PROWL_COMPONENT(FloatingNumbers, Behaviour)
public:
    static constexpr Color DamageColor = Color::Rgb(255, 90, 70);
    static constexpr Color ExperienceColor = Color::Rgb(255, 214, 90);

    std::string labelTemplate = "FloatingLabel";
    float height = 1.8f;  ///< metres above the animal's feet

    void Update() override;
    static void Bind(Binder& b);

private:
    struct Watched {
        Ref<Animal> animal;
        float hp = 0;
        bool expPaid = false;
    };
    void Float(const Animal& animal, const std::string& text, Color color);

    std::vector<Watched> watched_;
    int floated_ = 0;
};

}  // namespace prowl
