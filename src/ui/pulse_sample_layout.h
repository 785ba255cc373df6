#pragma once
// How a PulseAudio stream's samples are laid out: their format, rate and
// channels, in libpulse's own type, named here by what the game uses it for
// (taken from the type pa_frame_size reads).

#include <pulse/sample.h>

namespace tessolo {

namespace pulse_detail {
template <typename Function>
struct ReadType;
template <typename Result, typename Read>
struct ReadType<Result (*)(const Read*)> {
    using type = Read;
};
}  // namespace pulse_detail

using SampleLayout = pulse_detail::ReadType<decltype(&pa_frame_size)>::type;

}  // namespace tessolo
