#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

// Every wait of the download sequence goes through a sleeper, so tests can
// count the waits instead of spending them.
class CSleeper {
public:
    virtual ~CSleeper() = default;
    virtual void Sleep(int a_Milliseconds) = 0;
};

// Sleeps in real time; Interrupt() ends the current and every later sleep at
// once, so a closing dialog does not wait for a reconnect pause to run out.
class CInterruptibleSleeper : public CSleeper {
public:
    void Sleep(int a_Milliseconds) override;
    void Interrupt();

private:
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    bool m_Interrupted = false;
};
