// Every event class of the translation and its objects, for listeners that
// tell several kinds apart.
#pragma once

#include "zel/events/ConfigurationEvent.h"
#include "zel/events/Event.h"
#include "zel/events/ExceptionEvent.h"
#include "zel/events/FilterEvent.h"
#include "zel/events/GeneralWarningEvent.h"
#include "zel/events/GeomProcessMessage.h"
#include "zel/events/GeomProcessMessageSet.h"
#include "zel/events/KirmConversionEvent.h"
#include "zel/events/ObjectProcessEvent.h"
#include "zel/events/StitchEvent.h"
#include "zel/events/TranslationCanceledEvent.h"
#include "zel/events/TranslationEndEvent.h"
#include "zel/events/TranslationProgressEvent.h"
#include "zel/events/TranslationStartEvent.h"
