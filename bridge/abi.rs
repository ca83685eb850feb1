//! The C boundary: the twin of `src/ffi.h` and `src/tokens/token.h`, which explain the fields.

use std::ffi::c_void;
use std::slice;

#[repr(u8)]
#[derive(Clone, Copy)]
pub enum Kind {
    Ident,
    Punct,
    Literal,
    Group,
}

#[repr(u8)]
#[derive(Clone, Copy)]
pub enum Delimiter {
    Parenthesis,
    Brace,
    Bracket,
    Invisible,
}

#[repr(C)]
#[derive(Clone, Copy)]
pub struct Token {
    pub kind: Kind,
    pub delimiter: Delimiter,
    pub is_joint: bool,
    pub span: u32,
    pub close_span: u32,
    pub origin: u32,
    pub text_start: u32,
    pub length: u32,
}

const _: () = assert!(size_of::<Token>() == 24);

/// A token stream in which each group is followed by its contents.
#[derive(Default)]
pub struct Flat {
    pub tokens: Vec<Token>,
    pub text: String,
}

#[repr(C)]
pub struct Text {
    data: *const u8,
    size: usize,
}

#[repr(C)]
pub struct Stream {
    tokens: *const Token,
    token_count: usize,
    text: Text,
}

#[repr(C)]
pub struct Reply {
    context: *mut c_void,
    output: unsafe extern "C" fn(*mut c_void, Stream),
    failure: unsafe extern "C" fn(*mut c_void, Text),
}

pub type Derive = unsafe extern "C" fn(Stream, Reply);

extern "C" {
    pub fn vorlo_derive_serialize(input: Stream, reply: Reply);
    pub fn vorlo_derive_deserialize(input: Stream, reply: Reply);
}

/// The generated tokens, or the message of a bug on the other side.
type Outcome = Result<Flat, String>;

pub fn call(derive: Derive, input: &Flat) -> Outcome {
    let mut outcome: Outcome = Err(String::new());
    let stream = Stream {
        tokens: input.tokens.as_ptr(),
        token_count: input.tokens.len(),
        text: Text {
            data: input.text.as_ptr(),
            size: input.text.len(),
        },
    };
    let reply = Reply {
        context: (&raw mut outcome).cast(),
        output: receive_output,
        failure: receive_failure,
    };
    // SAFETY: `input` and `outcome` outlive the call, which keeps no pointer and never unwinds.
    unsafe { derive(stream, reply) };
    outcome
}

// The two receivers only copy, since a panic must not unwind through C++.

unsafe extern "C" fn receive_output(context: *mut c_void, output: Stream) {
    *context.cast::<Outcome>() = Ok(Flat {
        tokens: lent(output.tokens, output.token_count).to_vec(),
        text: copy_text(output.text),
    });
}

unsafe extern "C" fn receive_failure(context: *mut c_void, message: Text) {
    *context.cast::<Outcome>() = Err(copy_text(message));
}

unsafe fn copy_text(text: Text) -> String {
    String::from_utf8_lossy(lent(text.data, text.size)).into_owned()
}

/// C++ may lend an empty array as a null pointer, which a slice must never have.
unsafe fn lent<'a, T>(data: *const T, size: usize) -> &'a [T] {
    if size == 0 {
        return &[];
    }
    slice::from_raw_parts(data, size)
}
