#pragma once

#include <cstdint>
#include <string>

namespace gf {

// The fields of an identifier: 30 bits of seconds, 16 of count, 18 of process number.
struct IdStruct {
    IdStruct(int process, uint32_t time, uint16_t value) : Time(time), Value(value), Process(process) {}
    explicit IdStruct(int64_t id);

    int64_t ToLong() const;

    uint32_t Time;
    uint16_t Value;
    int Process;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    std::string ToString() const;
};

// The fields of an instance identifier: 46 bits of value, 18 of process number.
struct InstanceIdStruct {
    InstanceIdStruct(int process, uint64_t value) : Value(value), Process(process) {}
    explicit InstanceIdStruct(int64_t id);

    uint64_t Value;
    int Process;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    int64_t ToLong() const;
    std::string ToString() const;
};

// Makes the identifiers of roosters and combat entities. They are negative for every date since January 2021, so
// never test one with "> 0", and never pass one through a double.
class IdGenerater {
public:
    // Never repeats within a run, even when the device clock is set back.
    static int64_t GenerateId();

    // Goes into the low 18 bits of every identifier.
    static inline int Process = 0;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    static int GetProcess(int64_t v);
    static int64_t GenerateInstanceId();
    static int64_t GenerateProcessSceneId();

private:
    static inline uint32_t value = 0;
    static inline uint64_t MaxConfigSceneId = 1'024'000;
    static inline int64_t lastTime = 0;
};

}  // namespace gf
