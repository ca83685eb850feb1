//! The one C call of a derive.

use crate::abi::{Chunk, Derive, Reply, Slice};
use crate::input::Input;
use crate::output;
use proc_macro::TokenStream;
use std::any::Any;
use std::ffi::c_void;
use std::panic::{self, AssertUnwindSafe};
use std::{slice, str};

/// A panic must not unwind through C++, so it waits here until the call has returned.
struct Call<'a> {
    input: &'a Input,
    outcome: Result<TokenStream, Box<dyn Any + Send>>,
}

pub fn expand(derive: Derive, item: TokenStream) -> TokenStream {
    let input = Input::new(item);
    let mut call = Call {
        input: &input,
        outcome: Ok(TokenStream::new()),
    };
    let reply = Reply {
        context: (&raw mut call).cast(),
        output: receive_output,
        failure: receive_failure,
    };
    // SAFETY: `input` and `call` outlive the C call, which keeps no pointer and never unwinds.
    unsafe { derive(input.lend(), accepts_literal, reply) };
    call.outcome
        .unwrap_or_else(|payload| panic::resume_unwind(payload))
}

unsafe extern "C" fn accepts_literal(spelling: *const u8, size: usize) -> bool {
    let spelling = str::from_utf8(slice::from_raw_parts(spelling, size));
    panic::catch_unwind(|| spelling.ok().and_then(output::new_literal).is_some()).unwrap_or(false)
}

unsafe extern "C" fn receive_output(context: *mut c_void, chunks: Slice<Chunk>) {
    let call = &mut *context.cast::<Call>();
    call.outcome = panic::catch_unwind(AssertUnwindSafe(|| {
        output::rebuild(chunks.get(), call.input)
    }));
}

unsafe extern "C" fn receive_failure(context: *mut c_void, message: Slice<u8>) {
    let call = &mut *context.cast::<Call>();
    call.outcome = Err(Box::new(
        String::from_utf8_lossy(message.get()).into_owned(),
    ));
}
