// The classes that an event log can hold, one line each: the class, the class
// its record begins with (NoBase for none), the class version written into
// logs and the highest one read, whether reading a log can create an object
// of it, and whether it has an export key (its own name). Expanded by the
// registrations and by the registry's lookup table; nothing else lists them.
//
//   #define ZEL_LOG_CLASS(Class, Base, Version, Created, Keyed) ...
//   #include "zel/eventlog/LogClassList.h"
//
// Not a normal header: no include guard, and it undefines the macro.

ZEL_LOG_CLASS(Event, NoBase, 0, false, true)
ZEL_LOG_CLASS(ObjectProcessEvent, Event, 1, true, true)
ZEL_LOG_CLASS(KirmConversionEvent, ObjectProcessEvent, 0, true, true)
ZEL_LOG_CLASS(FilterEvent, ObjectProcessEvent, 0, true, true)
ZEL_LOG_CLASS(StitchEvent, ObjectProcessEvent, 0, true, true)
ZEL_LOG_CLASS(GeneralWarningEvent, ObjectProcessEvent, 0, true, true)
ZEL_LOG_CLASS(ExceptionEvent, Event, 0, true, true)
ZEL_LOG_CLASS(TranslationStartEvent, Event, 0, true, true)
ZEL_LOG_CLASS(TranslationEndEvent, Event, 0, true, true)
ZEL_LOG_CLASS(TranslationProgressEvent, Event, 0, true, true)
ZEL_LOG_CLASS(WorkdataEvent, Event, 0, false, true)
ZEL_LOG_CLASS(ProducerWorkdata, WorkdataEvent, 0, true, true)
ZEL_LOG_CLASS(ConsumerWorkdata, WorkdataEvent, 0, true, true)
ZEL_LOG_CLASS(ProcessorWorkdata, WorkdataEvent, 0, true, true)
ZEL_LOG_CLASS(ObjectCountsWorkdata, WorkdataEvent, 0, true, true)
ZEL_LOG_CLASS(Exception, NoBase, 1, false, false)
ZEL_LOG_CLASS(GeneralException, Exception, 1, true, true)
ZEL_LOG_CLASS(FileException, Exception, 0, true, true)
ZEL_LOG_CLASS(KirmException, Exception, 0, true, true)
ZEL_LOG_CLASS(CircularReferenceException, Exception, 0, true, true)
ZEL_LOG_CLASS(HttpException, Exception, 0, true, true)
ZEL_LOG_CLASS(ObjectException, Exception, 0, true, true)
ZEL_LOG_CLASS(TranslationFailedException, Exception, 0, true, true)
ZEL_LOG_CLASS(OutOfMemoryException, TranslationFailedException, 0, true, true)
ZEL_LOG_CLASS(GeomProcessMessage, NoBase, 0, true, true)
ZEL_LOG_CLASS(GeomProcessMessageSet, NoBase, 0, true, true)

#undef ZEL_LOG_CLASS
