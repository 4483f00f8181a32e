#include <gtest/gtest.h>

#include "gluecksspiele/Zinkel1.h"

using namespace Zinkel1;

namespace {

// Windows a test created through the program's start-up are freed while the QApplication exists.
class Zinkel1Umgebung : public ::testing::Environment {
  public:
    void TearDown() override { Zinkel1::FreigebenFormulare(); }
};

[[maybe_unused]] ::testing::Environment* const umgebung =
    ::testing::AddGlobalTestEnvironment(new Zinkel1Umgebung);

} // namespace
