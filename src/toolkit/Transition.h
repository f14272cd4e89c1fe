#pragma once

namespace toolkit {

// How a navigator animates a change of view. The change itself happens at once; the
// animation only slides a picture of the old view out, so code never waits for it.
struct Transition {
    enum class Kind { Default, None, Slide };
    enum class Direction { Left, Right };

    Kind kind = Kind::Default;
    Direction direction = Direction::Left;
    int durationMs = 250;

    static Transition none() { return {Kind::None}; }
    static Transition slide(Direction direction) { return {Kind::Slide, direction}; }
};

} // namespace toolkit
