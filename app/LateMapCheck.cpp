/*
 * Runs the check through std::async at most once and moves its outcome from the future into
 * m_result, which answers later calls without a wait.
 */
#include "app/LateMapCheck.h"

#include <chrono>

namespace rv::app {

LateMapCheck::~LateMapCheck() {
    if (m_running.valid()) m_running.wait();
}

void LateMapCheck::Start() {
    if (m_running.valid() || m_result) return;
    m_running = std::async(std::launch::async, [check = std::move(m_check)] {
        Result result;
        result.passed = check(result.error);
        return result;
    });
}

bool LateMapCheck::Allows(bool wait, std::string& error) {
    if (!m_result) {
        if (!wait &&
            (!m_running.valid() || m_running.wait_for(std::chrono::seconds(0)) != std::future_status::ready))
            return true;
        // Does nothing if the thread already runs. As get empties the future, m_result is what
        // stops a later Start.
        Start();
        m_result = m_running.get();
    }
    if (m_result->passed) return true;
    error = m_result->error;
    return false;
}

}  // namespace rv::app
