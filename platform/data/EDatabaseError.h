#pragma once
// The data layer's error: every refusal of a table, field or table file.
// Messages that concern a table carry the table component's name first ("Table3: ...").

#include "core/Exception.h"

class EDatabaseError : public Exception
{
public:
    using Exception::Exception;
    const char *ClassName() const override { return "EDatabaseError"; }
};
