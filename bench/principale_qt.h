#pragma once
// The main of the benchmarks that need widgets: one QApplication on the
// offscreen platform (unless another was chosen), the designed fonts mapped,
// then the benchmarks; every window left open is unloaded at the end.
#include <functional>

int EseguiBenchmarkQt(int argc, char **argv, const std::function<void()> &prima = {});
