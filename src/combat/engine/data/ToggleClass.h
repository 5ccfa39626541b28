#pragma once

namespace gf::Brav::Combat {

// Base of the records that act only while switched on. They start switched off.
struct ToggleClass {
    bool Enable = false;
};

}  // namespace gf::Brav::Combat
