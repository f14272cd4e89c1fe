/*
 * Hands out a byte array through reads and seeks that share one offset, which may move freely
 * until a byte is read and then only forward.
 */
#include "platform/net/SendOnceBody.h"

#include <cstring>

SendOnceBody::SendOnceBody(const QByteArray& body, QObject* parent)
    : QIODevice(parent)
    , m_body(body) {
    // Unbuffered keeps QIODevice from reading ahead, so m_offset and m_started reflect what the
    // caller took.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool SendOnceBody::seek(qint64 position) {
    // Going back after the first byte left would send the body a second time.
    if (m_started && position < m_offset)
        return false;
    if (position < 0 || position > m_body.size() || !QIODevice::seek(position))
        return false;
    m_offset = position;
    return true;
}

qint64 SendOnceBody::readData(char* data, qint64 maxSize) {
    const qint64 remaining = m_body.size() - m_offset;
    const qint64 count = qMin(maxSize, remaining);
    // -1 marks the end; 0 answers a zero maxSize while bytes remain.
    if (count <= 0)
        return remaining <= 0 ? -1 : 0;
    std::memcpy(data, m_body.constData() + m_offset, size_t(count));
    m_offset += count;
    m_started = true;
    return count;
}
