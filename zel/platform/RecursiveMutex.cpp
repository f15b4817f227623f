#include "zel/platform/RecursiveMutex.h"

#include <cerrno>
#include <ctime>

namespace Zel::platform {

RecursiveMutex::RecursiveMutex()
{
    pthread_mutexattr_t attributes;
    if (pthread_mutexattr_init(&attributes) != 0) {
        return;
    }
    // Error checking comes with the recursive kind: an unlock by a thread
    // that does not hold the mutex is refused instead of undefined.
    m_valid = pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE) == 0 &&
              pthread_mutex_init(&m_mutex, &attributes) == 0;
    pthread_mutexattr_destroy(&attributes);
}

RecursiveMutex::~RecursiveMutex()
{
    if (m_valid) {
        pthread_mutex_destroy(&m_mutex);
    }
}

bool RecursiveMutex::Lock(int32_t timeoutMilliseconds)
{
    if (!m_valid) {
        return false;
    }
    if (timeoutMilliseconds < 0) {
        return pthread_mutex_lock(&m_mutex) == 0;
    }
    if (timeoutMilliseconds == 0) {
        return pthread_mutex_trylock(&m_mutex) == 0;
    }
    timespec deadline{};
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += timeoutMilliseconds / 1000;
    deadline.tv_nsec += static_cast<long>(timeoutMilliseconds % 1000) * 1000000L;
    if (deadline.tv_nsec >= 1000000000L) {
        deadline.tv_sec += 1;
        deadline.tv_nsec -= 1000000000L;
    }
    int result = 0;
    do {
        result = pthread_mutex_clocklock(&m_mutex, CLOCK_MONOTONIC, &deadline);
    } while (result == EINTR);
    return result == 0;
}

bool RecursiveMutex::Unlock()
{
    return m_valid && pthread_mutex_unlock(&m_mutex) == 0;
}

}  // namespace Zel::platform
