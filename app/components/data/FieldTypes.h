// Field and dataset enumerations shared by the datasets, their fields and
// their parameters.
#pragma once

enum TFieldType {
    ftUnknown,
    ftString,
    ftWideString,
    ftSmallint,
    ftInteger,
    ftLargeint,
    ftAutoInc,
    ftBoolean,
    ftFloat,
    ftCurrency,
    ftDate,
    ftTime,
    ftDateTime,
    ftMemo,
    ftWideMemo,
    ftBlob
};

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

enum TCursorLocation { clUseServer, clUseClient };

// True for the text kinds (narrow or wide, fixed or memo).
inline bool isTextFieldType(TFieldType t)
{
    return t == ftString || t == ftWideString || t == ftMemo || t == ftWideMemo;
}

inline bool isDateFieldType(TFieldType t)
{
    return t == ftDate || t == ftTime || t == ftDateTime;
}
