/*
 * Answers for a file-reference consumer that overrides nothing: no listener, no stated extensions,
 * and kNotHandled for files, assemblies and instances alike. The arguments are not read, and
 * nothing is kept between calls.
 */
#include "zel/model/IFileReferenceConsumer.h"

namespace Zel {

namespace {

// A separate constant from IConsumer's, because the two interfaces declare distinct enum types.
constexpr auto kNotHandled = static_cast<IFileReferenceConsumer::ConsumptionReturnTypeEnum>(1);

}  // namespace

IFileReferenceConsumer::~IFileReferenceConsumer() = default;

const ITranslationEventListener* IFileReferenceConsumer::TranslationEventListener()
{
    return nullptr;
}

IsValueSpecifiedEnum IFileReferenceConsumer::SupportedExtensions(IdSet&) const
{
    return kIsValueSpecified_No;
}

IFileReferenceConsumer::ConsumptionReturnTypeEnum IFileReferenceConsumer::Consume(IFile*)
{
    return kNotHandled;
}

IFileReferenceConsumer::ConsumptionReturnTypeEnum IFileReferenceConsumer::Consume(IAssembly*)
{
    return kNotHandled;
}

IFileReferenceConsumer::ConsumptionReturnTypeEnum IFileReferenceConsumer::Consume(IInstance*)
{
    return kNotHandled;
}

}  // namespace Zel
