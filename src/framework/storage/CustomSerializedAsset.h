#pragma once

#include <string>

#include "engine/data/Fields.h"
#include "engine/data/Record.h"

namespace gf {

// The base of the authored combat records.
class CustomSerializedAsset : public Record {
public:
    void Describe(Fields& fields) override { GF_FIELDS(fields, Id, Name); }

    std::string Id = "Unknow";
    std::string Name = "未设置";
};

}  // namespace gf
