#pragma once

#include <QVariant>

class XmlElement;

// Reads a .NET data set as web services send it: an inline XML schema that names the
// tables and types their columns, followed by a diffgram holding the rows. The value is
// a Record {Tables: {NAME: {Columns: [names], Rows: [Record per row]}}}; a table the
// schema names but no row fills has an empty Rows list. Rows of the diffgram's "before"
// and "errors" sections are not data and are skipped.
class DataSetReader {
public:
    // True when the element holds a schema followed by a diffgram.
    static bool isDataSet(const XmlElement& element);
    static QVariant read(const XmlElement& element);
};
