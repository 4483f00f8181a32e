#pragma once

#include <cstddef>
#include <vector>

#include "common/Zufall.h"

namespace TestSupport {

// A random source for a trial's free function: the given values in turn; it keeps the range n of
// every draw, so a test sees what the trial asked for.
class TFolge {
  public:
    explicit TFolge(std::vector<int> werte) : werte_(std::move(werte)) {}
    Zufall::TQuelle Quelle() {
        return [this](int n) {
            Bereiche.push_back(n);
            return werte_.at(naechster_++);
        };
    }
    std::vector<int> Bereiche;

  private:
    std::vector<int> werte_;
    std::size_t naechster_ = 0;
};

} // namespace TestSupport
