# permit_library(NAME DIR DEPS...): a static library of every .cpp/.h under src/DIR.
function(permit_library name dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/src/${dir}/*.h)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
    # Every library reuses the platform library's precompiled Qt headers.
    if(name STREQUAL "platform")
        target_precompile_headers(platform PRIVATE ${PROJECT_SOURCE_DIR}/src/Precompiled.h)
    else()
        target_precompile_headers(${name} REUSE_FROM platform)
    endif()
endfunction()

# permit_tests(DIR LIBS...): one test executable per tests/DIR/tst_*.cpp; helper sources
# in tests/DIR (not named tst_*) and tests/common are linked into each.
function(permit_tests dir)
    file(GLOB tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/tst_*.cpp)
    file(GLOB helpers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp
        ${PROJECT_SOURCE_DIR}/tests/${dir}/*.h)
    list(FILTER helpers EXCLUDE REGEX "/tst_[^/]*\\.cpp$")
    foreach(test_source ${tests})
        get_filename_component(test_name ${test_source} NAME_WE)
        set(target ${dir}_${test_name})
        add_executable(${target} ${test_source} ${helpers})
        set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY
            ${CMAKE_BINARY_DIR}/tests/bin)
        target_link_libraries(${target} PRIVATE ${ARGN} permit_testsupport Qt6::Test)
        target_precompile_headers(${target} REUSE_FROM permit_testsupport)
        add_dependencies(${target} fixture_content)
        add_test(NAME ${dir}/${test_name} COMMAND ${target})
        set(home ${CMAKE_BINARY_DIR}/tests/home)
        set_tests_properties(${dir}/${test_name} PROPERTIES ENVIRONMENT
            "QT_QPA_PLATFORM=offscreen;HOME=${home};XDG_RUNTIME_DIR=${home}/run;XDG_CACHE_HOME=${home}/cache;XDG_CONFIG_HOME=${home}/config;XDG_DATA_HOME=${home}/data;QTWEBENGINE_DISABLE_SANDBOX=1;QT_LOGGING_RULES=qt.multimedia*=false")
    endforeach()
endfunction()
