# Every dependency of the library is looked up here, even before code uses it,
# so that a machine that lacks one fails at configure time.
find_package(Threads REQUIRED)
find_package(VTK 9.1 REQUIRED COMPONENTS
  CommonCore CommonDataModel CommonExecutionModel FiltersCore FiltersGeneral)
find_package(Boost 1.74 REQUIRED COMPONENTS serialization wserialization filesystem thread date_time)
find_package(Protobuf 3.21 REQUIRED)
find_package(nlohmann_json 3.9 REQUIRED)
find_package(RapidJSON REQUIRED)
find_package(TBB REQUIRED)
find_package(XercesC 3.2 REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)

set(ZEL_PRIVATE_LIBRARIES
  Threads::Threads
  Boost::boost Boost::serialization Boost::wserialization Boost::filesystem Boost::thread Boost::date_time
  protobuf::libprotobuf
  nlohmann_json::nlohmann_json
  TBB::tbb
  XercesC::XercesC
  OpenSSL::Crypto
  ${VTK_LIBRARIES})
