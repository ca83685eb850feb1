//! The C boundary: the twin of `src/ffi.h` and `src/tokens/token.h`, which explain the fields.

use std::ffi::c_void;
use std::marker::PhantomData;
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

/// An array that one side lends the other for the length of a call.
#[repr(C)]
pub struct Slice<'a, T> {
    data: *const T,
    size: usize,
    lender: PhantomData<&'a [T]>,
}

impl<'a, T> Slice<'a, T> {
    pub fn lend(elements: &'a [T]) -> Self {
        Slice {
            data: elements.as_ptr(),
            size: elements.len(),
            lender: PhantomData,
        }
    }

    pub fn get(&self) -> &'a [T] {
        if self.size == 0 {
            return &[]; // C++ may lend an empty array as a null pointer
        }
        // SAFETY: a `Slice` comes from `lend` or from its twin in C++, and lives for one call.
        unsafe { slice::from_raw_parts(self.data, self.size) }
    }
}

/// Consecutive tokens of a stream in which each group is followed by its contents.
#[repr(C)]
pub struct Chunk<'a> {
    pub tokens: Slice<'a, Token>,
    pub text: Slice<'a, u8>,
}

#[repr(C)]
pub struct Reply {
    pub context: *mut c_void,
    pub output: unsafe extern "C" fn(*mut c_void, Slice<Chunk>),
    pub failure: unsafe extern "C" fn(*mut c_void, Slice<u8>),
}

pub type LiteralCheck = unsafe extern "C" fn(*const u8, usize) -> bool;

pub type Derive = unsafe extern "C" fn(Chunk, LiteralCheck, Reply);

extern "C" {
    pub fn vorlo_derive_serialize(input: Chunk, accepts_literal: LiteralCheck, reply: Reply);
    pub fn vorlo_derive_deserialize(input: Chunk, accepts_literal: LiteralCheck, reply: Reply);
}
