#pragma once

#include <QByteArray>
#include <QString>

// Readers of server input, each fed arbitrary bytes. A target returns an empty text when
// everything that must hold held, else what did not. The libFuzzer programs and the corpus
// test of the suite run the same targets.
namespace fuzz {

// The AMF 3 decoder (first byte even) or the remoting packet reader (odd): whatever
// decodes encodes and decodes again, and every record and object it made is freed.
QString amfDecoder(const QByteArray& bytes);
// The SOAP answer reader on the answer of one operation (picked by the first byte: typed
// rows, a data set, a text): a result or a fault with a message, and nothing left alive.
QString soapAnswer(const QByteArray& bytes);
// The WSDL loader, then every operation it finds and the types behind them.
QString wsdlDocument(const QByteArray& bytes);
// The HTML decoders and the mail cleaner on the bytes as UTF-8: none writes more than
// twice the input.
QString htmlText(const QByteArray& bytes);

} // namespace fuzz
