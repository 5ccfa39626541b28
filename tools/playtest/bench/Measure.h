#pragma once

#include <functional>
#include <vector>

namespace gf {

// How long the work takes, in milliseconds of real time.
double TimeMs(const std::function<void()>& work);

// The processor time of this thread alone, in milliseconds, so that a busy machine does not count.
double ThreadMs();

// The sample that so large a share of them (0 to 1) does not exceed.
double Percentile(std::vector<double> samples, double share);
inline double Median(std::vector<double> samples) {
    return Percentile(std::move(samples), 0.5);
}

// This process's resident memory.
double ResidentMb();

}  // namespace gf
