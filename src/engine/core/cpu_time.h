#pragma once

namespace engine {

/// The seconds for which the calling thread has run. Unlike the wall clock, it does not mind a busy machine.
double ThreadCpuSeconds();
/// The same for all threads of the process together.
double ProcessCpuSeconds();

}  // namespace engine
