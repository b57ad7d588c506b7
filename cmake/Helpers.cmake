# permit_library(NAME DIR [NO_PCH] [EXCLUDE SUBDIR...] [PUBLIC DEPS...] [PRIVATE DEPS...]): a static
# library of every .cpp/.h under src/DIR but the EXCLUDEd subfolders (libraries of their own).
# Headers are reached from src/ ("store/ExamHolder.h"). A dependency is PUBLIC only when the
# library's own headers include it; which folder may include which is checked by
# scripts/check-architecture.sh. NO_PCH: a library without Qt Widgets skips the shared headers.
function(permit_library name dir)
    cmake_parse_arguments(PARSE_ARGV 2 arg "NO_PCH" "" "EXCLUDE;PUBLIC;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/src/${dir}/*.h)
    foreach(excluded ${arg_EXCLUDE})
        list(FILTER sources EXCLUDE REGEX "/src/${dir}/${excluded}/")
    endforeach()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    if(arg_PUBLIC)
        target_link_libraries(${name} PUBLIC ${arg_PUBLIC})
    endif()
    if(arg_PRIVATE)
        target_link_libraries(${name} PRIVATE ${arg_PRIVATE})
    endif()
    if(NOT arg_NO_PCH)
        target_precompile_headers(${name} REUSE_FROM precompiled)
    endif()
endfunction()

# precompiled: the Qt headers the libraries include most (src/Precompiled.h), compiled once with
# the compile definitions every library shares and reused by all of them. A library may add
# definitions of its own (private dependencies) but never lack one of these, or the compiler
# quietly ignores the precompiled headers.
function(permit_precompiled_headers)
    set(stub ${CMAKE_BINARY_DIR}/precompiled.cpp)
    if(NOT EXISTS ${stub})
        file(WRITE ${stub} "// The translation unit that carries the shared precompiled headers.\n")
    endif()
    add_library(precompiled STATIC ${stub})
    target_link_libraries(precompiled PUBLIC ${ARGN})
    target_precompile_headers(precompiled PRIVATE ${PROJECT_SOURCE_DIR}/src/Precompiled.h)
endfunction()

# permit_tests(DIR LIBS...): one test executable per tests/DIR/tst_*.cpp, linked with LIBS and the
# shared test support (tests/common). The folder's other sources, its helpers, are built once as
# the library DIR_testsupport that each of its tests links.
function(permit_tests dir)
    file(GLOB tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/tst_*.cpp)
    file(GLOB helpers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp
        ${PROJECT_SOURCE_DIR}/tests/${dir}/*.h)
    list(FILTER helpers EXCLUDE REGEX "/tst_[^/]*\\.cpp$")
    set(support)
    if(helpers)
        set(support ${dir}_testsupport)
        add_library(${support} STATIC ${helpers})
        target_include_directories(${support} PUBLIC ${PROJECT_SOURCE_DIR}/tests/${dir})
        target_link_libraries(${support} PUBLIC ${ARGN} permit_testsupport Qt6::Test)
        target_precompile_headers(${support} REUSE_FROM permit_testsupport)
    endif()
    foreach(test_source ${tests})
        get_filename_component(test_name ${test_source} NAME_WE)
        set(target ${dir}_${test_name})
        add_executable(${target} ${test_source})
        set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY
            ${CMAKE_BINARY_DIR}/tests/bin)
        target_link_libraries(${target} PRIVATE ${support} ${ARGN} permit_testsupport Qt6::Test)
        target_precompile_headers(${target} REUSE_FROM permit_testsupport)
        # The test class is declared in its source, which includes the moc output at its end.
        # moc runs on that file alone, without include paths: it then skips the Qt headers, which
        # the test class does not need, and takes milliseconds where the automatic moc, given every
        # include path, reads all of Qt for each test.
        set_target_properties(${target} PROPERTIES AUTOMOC OFF)
        set(moc_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
        set(moc_file ${moc_dir}/${test_name}.moc)
        add_custom_command(OUTPUT ${moc_file}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${moc_dir}
            COMMAND Qt6::moc -o ${moc_file} ${test_source}
            DEPENDS ${test_source} Qt6::moc VERBATIM)
        set_source_files_properties(${moc_file} PROPERTIES HEADER_FILE_ONLY ON)
        target_sources(${target} PRIVATE ${moc_file})
        target_include_directories(${target} PRIVATE ${moc_dir})
        add_dependencies(${target} fixture_content)
        add_test(NAME ${dir}/${test_name} COMMAND ${target})
        set(home ${CMAKE_BINARY_DIR}/tests/home)
        set_tests_properties(${dir}/${test_name} PROPERTIES ENVIRONMENT
            "QT_QPA_PLATFORM=offscreen;HOME=${home};XDG_RUNTIME_DIR=${home}/run;XDG_CACHE_HOME=${home}/cache;XDG_CONFIG_HOME=${home}/config;XDG_DATA_HOME=${home}/data;QTWEBENGINE_DISABLE_SANDBOX=1;QT_LOGGING_RULES=qt.multimedia*=false")
    endforeach()
endfunction()
