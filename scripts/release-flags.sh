# The release configuration that scripts/run.sh and scripts/package.sh share (sourced), so that both
# build in build/release without rebuilding each other's work: optimised, with the hardening flags a
# Debian package is built with (dpkg-buildflags).
ZINKEL_RELEASE_FLAGS=(
  -DCMAKE_BUILD_TYPE=Release -DZINKEL_TESTS=OFF -DZINKEL_BENCH=OFF
  "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
  "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS) -Wl,-z,now"
)
