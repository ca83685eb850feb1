//! A program, no part of the macro, with which build.rs tries the C++ library before the compiler
//! has to load it. An empty item is enough to have an exception thrown and caught.

mod abi;

use abi::{Chunk, Reply, Slice};
use std::ffi::c_void;
use std::{process, ptr};

extern "C" fn accepts_literal(_: *const u8, _: usize) -> bool {
    true
}

extern "C" fn output(_: *mut c_void, _: Slice<Chunk>) {}

extern "C" fn failure(_: *mut c_void, _: Slice<u8>) {
    process::exit(1);
}

fn main() {
    let item = Chunk {
        tokens: Slice::lend(&[]),
        text: Slice::lend(&[]),
    };
    let reply = Reply {
        context: ptr::null_mut(),
        output,
        failure,
    };
    // SAFETY: the library only passes the context back, and neither function reads it.
    unsafe { abi::vorlo_derive_serialize(item, accepts_literal, reply) };
}
