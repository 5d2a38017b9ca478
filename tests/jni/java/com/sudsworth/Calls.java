package com.sudsworth;

import java.util.Arrays;
import java.util.concurrent.BlockingQueue;
import java.util.concurrent.LinkedBlockingQueue;

/** The calls that have reached the stand-ins, each as "method[arguments]". */
public final class Calls {
    static final BlockingQueue<String> arrived = new LinkedBlockingQueue<>();

    /** Notes a call of the method that calls this. */
    public static void note(Object... arguments) {
        arrived.add(new Throwable().getStackTrace()[1].getMethodName() + Arrays.toString(arguments));
    }
}
