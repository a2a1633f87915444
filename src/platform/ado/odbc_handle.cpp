/*
 * Owns ODBC handles and turns their diagnostic records into message text and thrown CallErrors. A
 * handle is allocated under its parent and freed once, either by its destructor or by a move that
 * empties the source. Diagnostics reads records 1, 2 and so on until the driver gives no more,
 * DiagnosticText joins their messages, and Check throws with that text after a failed call.
 * ApiText holds a string in the encoding that a narrow or wide API call takes.
 */
#include "platform/ado/odbc_handle.h"

#include <algorithm>

#include "platform/automation/dispatch.h"
#include "platform/text/gbk.h"

namespace platform::ado {

OdbcHandle::OdbcHandle(SQLSMALLINT type, SQLHANDLE parent) : type_(type) {
    // Reset on failure so that IsEmpty is true and the destructor frees nothing.
    if (!Succeeded(SQLAllocHandle(type, parent, &handle_))) {
        handle_ = nullptr;
    }
}

OdbcHandle& OdbcHandle::operator=(OdbcHandle&& other) noexcept {
    if (this != &other) {
        // Frees the handle held now before taking the other's; the self-check keeps a self-move
        // from freeing the handle it would keep.
        this->~OdbcHandle();
        type_ = other.type_;
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

OdbcHandle::~OdbcHandle() {
    if (handle_ != nullptr) {
        SQLFreeHandle(type_, handle_);
        handle_ = nullptr;
    }
}

std::vector<Diagnostic> Diagnostics(const OdbcHandle& handle, bool wide) {
    std::vector<Diagnostic> records;
    // Record numbers start at 1; the loop ends at the first call that does not succeed, which
    // includes SQL_NO_DATA after the last record.
    for (SQLSMALLINT record = 1;; ++record) {
        Diagnostic diagnostic;
        SQLSMALLINT length = 0;
        if (wide) {
            SQLWCHAR state[6] = {};
            std::u16string buffer(1024, u'\0');
            if (!Succeeded(SQLGetDiagRecW(handle.type(), handle.get(), record, state,
                                          &diagnostic.nativeError,
                                          reinterpret_cast<SQLWCHAR*>(buffer.data()),
                                          static_cast<SQLSMALLINT>(buffer.size()), &length))) {
                break;
            }
            // length is the message's full length even when the message was cut to fit the buffer,
            // so it is capped at the buffer's size less its NUL.
            buffer.resize(std::min<std::size_t>(length, buffer.size() - 1));
            diagnostic.state = QString::fromUtf16(reinterpret_cast<const char16_t*>(state), 5);
            diagnostic.message = QString::fromStdU16String(buffer);
        } else {
            SQLCHAR state[6] = {};
            std::string buffer(2048, '\0');
            if (!Succeeded(SQLGetDiagRec(handle.type(), handle.get(), record, state,
                                         &diagnostic.nativeError,
                                         reinterpret_cast<SQLCHAR*>(buffer.data()),
                                         static_cast<SQLSMALLINT>(buffer.size()), &length))) {
                break;
            }
            buffer.resize(std::min<std::size_t>(length, buffer.size() - 1));
            diagnostic.state = QString::fromLatin1(reinterpret_cast<const char*>(state), 5);
            diagnostic.message = QString::fromStdString(buffer);
        }
        diagnostic.message = diagnostic.message.trimmed();
        records.push_back(std::move(diagnostic));
    }
    return records;
}

QString DiagnosticText(const std::vector<Diagnostic>& records) {
    QString text;
    for (const Diagnostic& record : records) {
        if (!record.message.isEmpty()) {
            text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + record.message;
        }
    }
    return text;
}

QString DiagnosticText(const OdbcHandle& handle, bool wide) {
    return DiagnosticText(Diagnostics(handle, wide));
}

void Check(SQLRETURN result, const OdbcHandle& handle, bool wide, const char* fallback) {
    if (Succeeded(result)) {
        return;
    }
    QString text = DiagnosticText(handle, wide);
    throw automation::CallError(text.isEmpty() ? std::string(fallback) : ToGbk(text));
}

ApiText::ApiText(const QString& text, bool wide) {
    if (wide) {
        utf16_ = text.toStdU16String();
    } else {
        utf8_ = text.toStdString();
    }
}

}  // namespace platform::ado
