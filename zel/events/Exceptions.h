// Every exception class of the library, for code that catches several kinds.
#pragma once

#include "zel/events/CancellationException.h"
#include "zel/events/CircularReferenceException.h"
#include "zel/events/Exception.h"
#include "zel/events/FileException.h"
#include "zel/events/GeneralException.h"
#include "zel/events/HttpException.h"
#include "zel/events/KirmException.h"
#include "zel/events/NumericConverterException.h"
#include "zel/events/ObjectException.h"
#include "zel/events/OnDemandInstallException.h"
#include "zel/events/SnapshotException.h"
#include "zel/events/TranslationFailedException.h"
