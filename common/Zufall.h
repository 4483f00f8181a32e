#pragma once

#include <functional>

// The random source a trial draws from: a uniform whole number 0 … n − 1 for n. The windows hand in
// ui::Application::Random; a test hands in a fixed sequence.
namespace Zufall {

using TQuelle = std::function<int(int n)>;

} // namespace Zufall
