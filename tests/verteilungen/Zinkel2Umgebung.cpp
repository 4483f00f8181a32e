#include <gtest/gtest.h>

#include "verteilungen/Zinkel2.h"

using namespace Zinkel2;

namespace {

// The windows of the program are created once for the whole test binary, in the program's order,
// and freed while the QApplication still exists.
class Zinkel2Umgebung : public ::testing::Environment {
  public:
    void SetUp() override { Zinkel2::ErzeugeFormulare(); }
    void TearDown() override { Zinkel2::FreigebenFormulare(); }
};

[[maybe_unused]] ::testing::Environment* const umgebung =
    ::testing::AddGlobalTestEnvironment(new Zinkel2Umgebung);

} // namespace
