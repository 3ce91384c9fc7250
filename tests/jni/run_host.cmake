# Plays the game in the Java host from a folder whose name holds a character beyond 16 bits, and looks for its save
# there. Called with -DJAVA= -DJAR= -DLIBRARY= -DASSETS= -DWORK=.
set(folder "${WORK}/saves 🔎")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${folder}")
file(CREATE_LINK "${ASSETS}" "${folder}/assets" SYMBOLIC)
execute_process(COMMAND "${JAVA}" -Xcheck:jni -cp "${JAR}" "-Djava.library.path=${LIBRARY}" com.quillmora.GameActivity
                        "${folder}/assets" "${folder}/progress.txt")
if(NOT EXISTS "${folder}/progress.txt")
    message("the game saved nowhere near ${folder}/progress.txt")
endif()
