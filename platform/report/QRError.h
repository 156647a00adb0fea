#pragma once
// Errors of the report layer: a bad expression, an unknown table or field, a bad report file.

#include "core/Exception.h"

class EQRError : public Exception
{
public:
    using Exception::Exception;
    const char *ClassName() const override { return "EQRError"; }
};
