// A memory barrier on every running thread of the process, for locks whose
// readers should pay no fence of their own: a reader orders its accesses only
// against the compiler, and the rare writer makes the kernel run a full
// barrier on each of the process's threads (Linux membarrier, private
// expedited).
//
//   if (platform::ProcessBarrierAvailable()) {
//       // readers: std::atomic_signal_fence(std::memory_order_seq_cst);
//       // writer:  platform::ProcessBarrier();
//   }
//
// Availability is decided once, on the first call of ProcessBarrierAvailable
// (the registration the kernel asks for); when the kernel lacks it, readers
// must use real fences and ProcessBarrier does only a local one.
#pragma once

namespace Zel::platform {

bool ProcessBarrierAvailable();

// After it returns, every thread of the process has passed a full memory
// barrier since the call began.
void ProcessBarrier();

}  // namespace Zel::platform
