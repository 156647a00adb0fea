#pragma once
// A skin that cannot be read: the reason says which file, line or section is at fault.

#include "core/Exception.h"

class ESkinError : public Exception
{
public:
    using Exception::Exception;
    const char *ClassName() const override { return "ESkinError"; }
};
